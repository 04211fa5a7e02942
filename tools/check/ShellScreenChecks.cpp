/*
 * Reports each of two files the settings and about screens load when it is missing: the credits
 * page resolved under the installation root and the settings background resolved under the content
 * root.
 */
#include "ShellScreenChecks.h"

#include "CheckContext.h"
#include "RequireFile.h"
#include "platform/ContentPath.h"
#include "shell/FrmAbout.h"
#include "shell/FrmUstawienia.h"

void CheckShellScreens(const CheckContext& context) {
    const Installation& installation = context.installation;
    RequireFile(context.report,
                ResolvePath(installation.installRoot, QString::fromLatin1(TAboutForm::CreditsPage)),
                "brak strony autorów, którą pokazuje ekran „O programie”");
    RequireFile(context.report,
                ResolvePath(installation.contentRoot,
                            QString::fromLatin1(TUstawieniaForm::BackgroundPicture)),
                "brak tła ekranu ustawień");
}
