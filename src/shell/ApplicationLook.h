#pragma once

// The program-wide look set once at start: the content's font names mapped onto installed
// fonts, the default font, and hints on pure green.
void SetUpApplicationLook();
