#pragma once
// The settings screen's choices beside the sound (audio/SoundSettings), each kept in the
// preference store under its own key (docs/save-format.md): the language ("device" or a
// shipped language by its name, "German"), reduced motion and the connected-pipes assist.
#include <string>

class GameSettings {
public:
    static inline const std::string LANGUAGE_KEY = "setting_language";
    static inline const std::string REDUCED_MOTION_KEY = "setting_reduced_motion";
    static inline const std::string SHOW_CONNECTED_KEY = "setting_show_connected";
    static inline const std::string DEVICE_LANGUAGE = "device";

    // "device" when nothing else is stored.
    static std::string Language();
    static void SetLanguage(const std::string& language);
    static bool ReducedMotion();
    static void SetReducedMotion(bool on);
    static bool ShowConnected();
    static void SetShowConnected(bool on);
};
