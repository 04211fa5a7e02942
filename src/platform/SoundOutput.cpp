#include "SoundOutput.h"

#include "platform/Modules.h"

// Makes sound outputs through the module's entry point, which is looked up on the first call.
SoundOutput* CreateSoundOutput(const QString& absolutePath, SoundOutput::Listener listener) {
    // A failed lookup stays null for the rest of the run, so each later call answers null.
    static const auto entry = reinterpret_cast<SoundOutputEntry>(
        ModuleEntry(SoundOutputModuleName, SoundOutputEntryName));
    return entry ? entry(absolutePath, std::move(listener)) : nullptr;
}
