#include "services/OpenPP.h"

#include "services/WebLinks.h"

void OpenPP::OPP() {
    WebLinks::Open(m_privacyPolicyURL);
}
