#pragma once
// The records on the endless choice: each kind's best beside its button (once a board of it
// was won) and the daily streak. Read from the store each time the choice opens; the labels
// are translated texts whose "<int1>" the number fills, so a language change keeps them.
#include "flow/EndlessBoards.h"
#include "localization/TranslatedTextDynamic.h"
#include "platform/core/Component.h"
#include "platform/ui/RectTransform.h"

#include <array>

class EndlessRecords : public platform::Component {
public:
    // Set in the scene: the labels, by kind, and the boards whose records they show.
    std::array<platform::Ref<Localization::TranslatedTextDynamic>, EndlessBoards::KINDS> m_bests;
    platform::Ref<Localization::TranslatedTextDynamic> m_streak;
    platform::Ref<EndlessBoards> m_endless;
    // What holds the buttons and the bests, and how far it moves towards the end side while no
    // kind has a best (canvas units): the buttons alone stand in the middle then.
    platform::Ref<platform::RectTransform> m_kinds;
    float m_kindsAlone = 0;

    void Show();

protected:
    void OnEnable() override { Show(); }
};
