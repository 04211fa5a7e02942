#pragma once

#include <QString>

#include <string>
#include <vector>

struct CheckContext;

// The dictionary index and its pages: lines that name no dictionary (nothing opens them), pages the
// index names that are missing or lie outside the content, and pictures of those pages that are
// missing or lie outside the content.
void CheckDictionaries(const CheckContext& context);

// The pictures of a content page: each must be a file of the content, named from the page's
// own folder (below ContentRoot) unless it begins with a backslash.
void CheckPagePictures(const CheckContext& context, const QString& page, const std::string& folder);
