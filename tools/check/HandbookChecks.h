#pragma once

struct CheckContext;

// The handbook: every catalogue entry's page exists, every link of a handbook page names a
// page that exists, and every advice name a page's script declares has its advice text. Content
// without the handbook's folder is not checked for it.
void CheckHandbook(const CheckContext& context);
