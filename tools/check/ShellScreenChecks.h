#pragma once

struct CheckContext;

// The pictures and pages of the settings and about screens: the settings screen's background
// in the content and the credits page in the installation.
void CheckShellScreens(const CheckContext& context);
