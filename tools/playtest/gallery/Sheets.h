#pragma once

#include <string>
#include <vector>

#include "engine/render/Photograph.h"

namespace playtest {

/// One picture of a contact sheet.
struct Exhibit {
    std::string caption;
    engine::Builder build;
    engine::ModelShot shot;  ///< its size is set by the sheet
    /// If set, the model is woken and handed to this, and is photographed after `seconds` of game time.
    std::function<void(engine::Object&)> act;
    float seconds = 0;
    std::string sprite;  ///< in place of a model: the path of a finished picture
};

/// More exhibits than fit its grid go on further pages.
struct Sheet {
    std::string name;
    std::vector<Exhibit> (*exhibits)();
    int columns = 6;
    int rows = 2;
};

const std::vector<Sheet>& Sheets();

/// A builder that makes the template registered under `path`, as the first child.
engine::Builder FromTemplate(std::string path);

}  // namespace playtest
