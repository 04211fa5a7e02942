/*
 * Writes test exercise files into a MiniInstallation's tree. Each descriptor under Zelmora gets
 * fixed content and a sibling .spc file, and each area gets an 8×8 white BMP background under CD.
 * WriteOneExercise pairs a one-line _Spis.txt catalogue with its matching descriptor.
 */
#include "CheckedExercises.h"

#include "shell/TextLines.h"

#include <QImage>

#include <filesystem>

void AddDescriptors(const MiniInstallation& mini, const std::vector<std::string>& files) {
    for (const std::string& file : files) {
        mini.tree().write(
            "Zelmora/" + file,
            "Polecenie:20,20,500,Arial CE,10,Popraw.\r\nRamka:30,120,500,300\r\n"
            "Tlo:tlo01\r\nObrazki:   aaa\r\nTemat:   x\r\nDobre rady: 0\r\nR: Spacje\r\n");
        // The .spc name drops the last four characters, so "1_FL/rzeczownik_F.fcs" gives
        // "1_FL/rzeczownik_F.spc". Every path passed in must end in a four-character extension.
        mini.tree().write("Zelmora/" + file.substr(0, file.size() - 4) + ".spc",
                          "Ile linii: 1\r\nA*$b*c*b*\r\n");
        // The area is the text before the first slash, "1_FL" here. With no slash, find returns
        // npos and the whole path is taken.
        const std::string area = file.substr(0, file.find('/'));
        const auto background = mini.tree().path() / "CD" / area / "tlo01.bmp";
        // The bitmap is made only when absent, so descriptors in one area share it. Its name,
        // tlo01, matches the Tlo line written above.
        if (!std::filesystem::exists(background)) {
            std::filesystem::create_directories(background.parent_path());
            QImage picture(8, 8, QImage::Format_RGB32);
            picture.fill(Qt::white);
            picture.save(QString::fromStdString(background.string()), "BMP");
        }
    }
}

void WriteOneExercise(const MiniInstallation& mini) {
    mini.tree().write("Zelmora/_Spis.txt", joinCrLf({"rzeczownik_F =Rzeczownik=x=(rzecz)= =2="}));
    AddDescriptors(mini, {"1_FL/rzeczownik_F.fcs"});
}
