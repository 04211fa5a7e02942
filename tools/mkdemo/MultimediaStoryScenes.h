#pragma once

#include <QPainter>
#include <QSize>

// The scenes from the writers' lives and works on the multimedia pages, each painted over the
// whole of a multimedia picture.

// The manor of Soplicowo among birches.
void PaintManor(QPainter& p, QSize size);
// Lake Świteź at night with the girl of the ballad and the young hunter.
void PaintLakeAtNight(QPainter& p, QSize size);
// A puppet stage for Krasicki's fables: a fox, a lamb and a wolf.
void PaintFableStage(QPainter& p, QSize size);
// Kochanowski's linden in Czarnolas with a bench, a book and a quill.
void PaintLinden(QPainter& p, QSize size);
// Paweł and Gaweł's house cut open: quiet reading upstairs, a noisy hunt downstairs.
void PaintTwoFloors(QPainter& p, QSize size);
// A dwarf in a red cap meets Marysia and her geese.
void PaintDwarfAndGirl(QPainter& p, QSize size);
// Staś, Nel and the elephant King under a baobab.
void PaintElephant(QPainter& p, QSize size);
