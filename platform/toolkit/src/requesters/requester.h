// The requesters inside the library: queueing a whole answer, dropping the
// queued ones, and a colour back to 0xRRGGBB.
#pragma once

#include "toolkit/requester.h"

#include <cstdint>

namespace tk {

uint32_t hexFromRgb(const RgbColour &color);
// Queues an answer, used in order by the next requesters (queueButton and
// the others in toolkit/requester.h queue one of a kind).
void queueAnswer(const RequestAnswer &answer);
void clearAnswers();

} // namespace tk
