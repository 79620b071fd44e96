#pragma once

#include "engine/scene/Object.h"

namespace engine {
class Dropdown;
class Label;
class Slider;
class Toggle;
}  // namespace engine

namespace KQ {

class SoundManager;

/// The panel where the player chooses quality, frame rate, language, sound and music. It sits on what it hides when
/// closed.
class Settings : public engine::Component {
public:
    using Text = engine::Ref<engine::Label>;

    struct Language {
        const char* name;
        const char* code;
    };
    static constexpr Language Languages[] = {
        {"English", "en"}, {"French", "fr"}, {"Spanish", "sp"}, {"Portuguese", "pt"}};

    engine::Ref<engine::Dropdown> _dropDown;  ///< with the names of Languages as its options
    engine::Ref<engine::Slider> _sliderQuality, _sliderFps;
    engine::Ref<engine::Toggle> _toggleSound, _toggleMusic;
    Text _languageTf, _performanceTf, _qualityTf, _qualityDetailTf, _soundTf, _musicTf;
    Text _valueQualityTf, _valueFpsTf;
    engine::Ref<SoundManager> _soundManager;
    engine::Ref<engine::Object> _menu;  ///< what only a mission offers
    bool _onBaseCamp = false;

    /// Shows and applies the stored settings, and starts to listen to the controls.
    void ForceInit();
    void ClosePopup();

private:
    void SetupDropDownLang();
    void OnChangeValueQuality(float v);
    void OnChangeValueFps(float v);
    void OnDropDownLangChange();
    void OnChangeSound(bool v);
    void OnChangeMusic(bool v);
    void ChangeQuality(int v);
    void ChangeFps(int v);
    void RecallChangeFps();
    void ReloadBasecamp();
};

/// Initialises the panel when its scene starts; a closed panel does not start by itself.
class SettingsAutoInit : public engine::Component {
public:
    engine::Ref<Settings> _settings;

private:
    void Start() override { _settings->ForceInit(); }
};

}  // namespace KQ
