#pragma once
// The undo of the last product taken. Only the entries the racks and the list call are
// declared here; the undo itself and its pop-up come with the cart work.
namespace aisle {

class UndoBuy {
public:
    // Hides the undo pop-up (on every take and every rack roll).
    static void HideUndo();
    // Offers the undo of the last product (the list booked it on its "Other" row).
    static void ShowUndo();
};

} // namespace aisle
