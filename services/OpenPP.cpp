/*
 * Tries the policy address through WebLinks and raises the event on failure.
 */
#include "services/OpenPP.h"

#include "services/WebLinks.h"

void OpenPP::OPP() {
    if (!WebLinks::Open(m_privacyPolicyURL))
        OnOpenFailed.Invoke(m_privacyPolicyURL);
}
