#pragma once

struct CheckContext;

// The dictionary index and its pages: lines that name no dictionary (nothing opens them), pages the
// index names that are missing or lie outside the content, and pictures of those pages that are
// missing or lie outside the content.
void CheckDictionaries(const CheckContext& context);
