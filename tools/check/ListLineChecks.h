#pragma once

struct CheckContext;

// Lines of the catalogue that the program reads otherwise than they look: too few "="
// separators, and a separator, a component marker or a quotation mark at the 254th character,
// where the search no longer sees it.
void CheckCatalogueLines(const CheckContext& context);

// The same for the three reference lists, each with the separators its reader cuts at.
void CheckReferenceListLines(const CheckContext& context);
