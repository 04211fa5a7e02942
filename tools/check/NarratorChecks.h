#pragma once

#include "CheckContext.h"

// Every comment voice the program can ask a narrator for. A missing voice is a warning while
// its narrator's fallback voice is there (the fallback is spoken instead), an error when that
// is missing too (the comment cannot be spoken at all).
void CheckNarratorVoices(const CheckContext& context);
