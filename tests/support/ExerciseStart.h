#pragma once

#include "TestProgram.h"

#include <QImage>
#include <gtest/gtest.h>

#include <filesystem>

// The smallest spaces exercise (one line, one gap) and a descriptor that shows it over the plain
// background: for tests that need an exercise on show and care little which.
inline constexpr const char* PlainSpacjeExercise = "Ile linii: 1\r\n"
                                                   "Ala *$niema*kota.*nie ma*\r\n";
inline constexpr const char* PlainSpacjeDescriptor =
    "Polecenie:20,20,500,MS Sans Serif,10,Popraw.\r\n"
    "Ramka:30,120,500,300\r\n"
    "Tlo:tlo01\r\n"
    "Obrazki:   aaa\r\n"
    "Nieuzywany\r\n"
    "Dobre rady: 0\r\n"
    "R: Spacje\r\n";

// Paints a one-colour picture into a folder of the content tree ("Back", "1_FL", …): the
// backgrounds and cell pictures the screens load.
inline void WriteContentPicture(const TempTree& tree, const std::string& folder,
                                const std::string& name, QSize size, QRgb colour) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    const std::filesystem::path place = tree.path() / "CD" / folder;
    std::filesystem::create_directories(place);
    picture.save(QString::fromStdString((place / name).string()), "BMP");
}

// Paints the plain background "tlo01" of an area folder ("1_FL", …) of the content tree, which
// every exercise descriptor of the kind screens' tests names.
inline void WritePlainBackground(const TempTree& tree, const std::string& area) {
    WriteContentPicture(tree, area, "tlo01.bmp", {640, 480}, qRgb(250, 250, 230));
}

// Creates and starts the program, then starts the exercise of catalogue entry 1 from its
// descriptor below InstallRoot; on failure says what the program showed.
inline ::testing::AssertionResult StartFirstEntry(TestProgram& test, const QString& descriptor) {
    if (!test.CreateAndStart())
        return ::testing::AssertionFailure() << test.messages.shown.join('\n').toStdString();
    test.program.Running().CurrentEntry = 1;
    test.program.Running().TestPosition = 0;
    if (!test.program.StartExercise(descriptor))
        return ::testing::AssertionFailure() << test.messages.shown.join('\n').toStdString();
    return ::testing::AssertionSuccess();
}
