#pragma once

// The content asks for "MS Sans Serif", "Arial CE", "Times New Roman" and "Courier New".
// They are mapped once at start onto installed fonts of the same metrics, so texts measure
// and wrap the same on every machine.
void InstallFontSubstitutions();
