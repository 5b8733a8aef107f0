#pragma once
// Static holders: the classes whose state lives in process-wide statics (Game,
// GamePlay, BuyList, MapProgress, ...). Each declares its statics once, in its
// folder's register_types.cpp (see StaticHolderFields in
// platform/type_registration.h), and that one declaration drives both the
// driver's dump and the reset that puts a fresh process's state back.
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace aisle {

class StaticHolderFields;

// Declares a holder's statics under its class name; the values they hold now
// become the ones the reset restores. Declaring a name again replaces it.
void RegisterStaticHolder(std::string name, std::function<void(StaticHolderFields&)> declare);
// Every declared holder as {"Game": {...}, "GamePlay": {...}}.
nlohmann::json DumpStaticHolders();
// Puts every declared static back to the value it was declared with, registry
// entries emptied and event listeners dropped. Static state outlives each
// test, so tests call this first. Installed hooks and save steps are no
// holder's statics and are left alone.
void ResetStaticHolders();

} // namespace aisle
