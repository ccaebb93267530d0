#include "flow/ReducedMotion.h"

#include "presentation/PresentationSpeed.h"

void ReducedMotion::Awake() {
    if (m_spray)
        m_normalDropRate = m_spray->rate;
    // A new scene starts at the normal speed until the setting is applied.
    PresentationSpeed::SetSpeed(PresentationSpeed::NORMAL);
}

void ReducedMotion::Apply(bool reduced) {
    m_reduced = reduced;
    PresentationSpeed::SetSpeed(reduced ? PresentationSpeed::REDUCED : PresentationSpeed::NORMAL);
    if (m_spray)
        m_spray->rate = m_normalDropRate * (reduced ? FEWER_DROPS : 1);
}
