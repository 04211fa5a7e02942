#pragma once

struct Settings;

// The settings in force, and the settings file they come from.
class SettingsKeeper {
public:
    virtual ~SettingsKeeper() = default;
    virtual const Settings& CurrentSettings() const = 0;
    // Takes settings over, with the content root they name.
    virtual void ApplySettings(const Settings& settings) = 0;
    // Reads the settings file again and applies it. A file that cannot be read is reported
    // and ends the program; the answer says whether it was read.
    virtual bool ReadSettings() = 0;
    // Rewrites the settings file whole from the settings in force. A file that cannot be
    // written is reported and the old one kept; the answer says whether it was written.
    virtual bool WriteSettings() = 0;
};
