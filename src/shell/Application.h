#pragma once

// Program-wide settings made once at start, before any screen: the title, the quit policy, the
// stage's scale for the display, Qt's own texts in Polish, the content's font names mapped onto
// installed fonts, the default font, hints on green.
void SetUpApplication();
