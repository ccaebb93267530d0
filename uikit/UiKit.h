#pragma once
// Small builders for the interface: what an editor's "create panel / label / button" would
// make, with this game's look. The scene's menus, the popups and the house advert are all
// built with them.
#include "uikit/Buttons.h"
#include "uikit/Labels.h"
#include "uikit/Layout.h"
