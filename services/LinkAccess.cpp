#include "services/LinkAccess.h"

#include "services/WebLinks.h"

void LinkAccess::Access() {
    WebLinks::Open(url);
}
