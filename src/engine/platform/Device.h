#pragma once

#include "engine/scene/Module.h"

#include <string>
#include <string_view>

namespace zelmo {

/// What the device says about itself.
struct DeviceDescription {
    std::string model;
    std::string operatingSystem;
    std::string processor;
    int memoryMegabytes = 0;
    std::string graphicsName = "None"; ///< until a window is open
    int graphicsMemoryMegabytes = 0;   ///< 0 when the driver does not tell
    std::string language;              ///< as `Device::LanguageOfLocale` names it
};

/// The device that the app runs on.
class Device final : public Module<Device> {
public:
    Device();

    /// A random id in the form of a UUID, made once and kept in the data folder.
    static const std::string& Id();

    /// Writable, for the window to name its graphics and for a test to be another device.
    static DeviceDescription& Description();

    /// The English name of the user's language: "English", "ChineseSimplified", or "Unknown".
    static const std::string& SystemLanguage() { return Description().language; }

    /// The language name for a locale such as "pt_BR.UTF-8".
    static std::string LanguageOfLocale(std::string_view locale);

    /// Asks for one short vibration. A desktop has no motor, so there it is only counted.
    static void Vibrate();
    static int VibrationCount();

private:
    std::string id;
    DeviceDescription description;
    int vibrations = 0;
};

} // namespace zelmo
