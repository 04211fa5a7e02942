/*
 * Decodes the cp1250 text and asks the stored QFontMetrics.
 */
#include "QtTextMeasure.h"

#include "platform/Codec.h"

int QtTextMeasure::Width(std::string_view cp1250Text) const {
    return m_metrics.horizontalAdvance(FromCp1250(cp1250Text));
}

// Every text gets the font's line height, whatever it contains.
int QtTextMeasure::Height(std::string_view) const {
    return m_metrics.height();
}
