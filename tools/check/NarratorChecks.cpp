/*
 * Checks that each comment voice a narrator may speak exists under the content root. The narrator
 * is chosen by the comment name's first character. When the voice is missing, the narrator's
 * fallback voice decides between a warning and an error.
 */
#include "NarratorChecks.h"

#include "guidance/Narrators.h"
#include "platform/ContentPath.h"

#include <QFileInfo>

namespace {
QString VoicePath(const CheckContext& context, const NarratorKind& narrator,
                  const std::string& comment) {
    return ResolvePath(context.installation.contentRoot, VoiceFragment(narrator, comment));
}
} // namespace

void CheckNarratorVoices(const CheckContext& context) {
    for (const std::string& comment : AllCommentNames()) {
        const NarratorKind& narrator = *NarratorFor(comment.front());
        const QString voice = VoicePath(context, narrator, comment);
        if (QFileInfo(voice).isFile())
            continue;
        // The fallback path is built the same way, as if the fallback were one more comment of the
        // same narrator.
        if (QFileInfo(VoicePath(context, narrator, narrator.fallback)).isFile())
            context.report.warning(voice.toStdString(), 0,
                                   "brak głosu komentarza; zamiast niego narrator powie „" +
                                       std::string(narrator.fallback) + "”");
        else
            context.report.error(voice.toStdString(), 0,
                                 "brak głosu komentarza i zastępczego „" +
                                     std::string(narrator.fallback) + "”");
    }
}
