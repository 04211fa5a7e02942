#pragma once

struct CheckContext;

// The multimedia corner: index lines whose page name gets no list picture, pages the index or
// an attachment (of the catalogue or of the dictionary index) names that are missing or lie
// outside the content, what the page reader refuses in a page, heading styles it does not
// know, bold and italic markers written onto their word, and the pictures, sounds, clips and
// backgrounds a page names that are missing.
void CheckMultimedia(const CheckContext& context);
