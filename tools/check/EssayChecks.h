#pragma once

struct CheckContext;

// The essay list: each essay's page must be a file below "\S_wypr\" (and its pictures files of
// the content), its title should not be empty, and the biography it names must be a biography
// page ("B…") of the dictionary index, or "Biografie" would open another writer.
void CheckEssays(const CheckContext& context);
