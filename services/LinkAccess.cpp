/*
 * Opens the configured address and raises the event with it on failure.
 */
#include "services/LinkAccess.h"

#include "services/WebLinks.h"

void LinkAccess::Access() {
    if (!WebLinks::Open(url))
        OnOpenFailed.Invoke(url);
}
