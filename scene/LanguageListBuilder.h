#pragma once
// Builds the settings screen's list of languages (flow/LanguageList.h) on a canvas of its own
// and wires the language row's button to open it.
#include "scene/MenusBuilder.h"

namespace LanguageListBuilder {

void Build(platform::Scene& scene, const Menus& menus);

} // namespace LanguageListBuilder
