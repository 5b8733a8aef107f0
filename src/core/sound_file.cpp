#include "core/sound_file.h"

#include "core/save_file.h"
#include "platform/audio.h"

namespace aisle {

void SoundSave::SetMuted(bool muted) {
    if (muted != isMuted) isNeedSave = true;
    isMuted = muted;
    Audio::SetMuted(muted);
}

void SoundSave::LoadSoundFile() {
    auto reader = SaveReader::Open(SaveFilePath(kSoundFileName));
    // A damaged line is logged by the reader and leaves the sound on; an
    // empty file (a write cut short) says nothing and does the same.
    if (reader && !reader->AtEnd())
        if (const auto muted = reader->NextBool()) isMuted = *muted;
    Audio::SetMuted(isMuted);
}

void SoundSave::SaveSoundFile(bool isForce) {
    if (!isForce && !isNeedSave) return;
    SaveWriter writer;
    writer.WriteBool(isMuted);
    // A failed write (logged) keeps the flag, so the next save tries again.
    isNeedSave = !writer.Commit(SaveFilePath(kSoundFileName));
}

} // namespace aisle
