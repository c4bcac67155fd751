#pragma once

#include <QPalette>
#include <QString>
#include <vector>

namespace brelin::tools {

// A desktop's look as the program can meet it on Debian: a widget style and a palette,
// dark ones in particular. The screens fix their grounds; what stands on them must stay
// legible in each.
struct DesktopLook {
    QString name;   // e.g. "Adwaita-Dark"
    QString style;  // a key of QStyleFactory
    QPalette palette;
};

// The dark looks of which this machine has the parts: Fusion with a dark palette, always;
// qt6ct's "darker" colour scheme and the Adwaita-Dark style where they are installed.
std::vector<DesktopLook> darkDesktopLooks();

// Makes a look the application's, as a desktop would at start-up.
void wearLook(const DesktopLook& look);

}  // namespace brelin::tools
