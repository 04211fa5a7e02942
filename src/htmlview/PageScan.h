#pragma once

#include <string>
#include <string_view>
#include <vector>

// What a page holds that the text view drops or that the program must know before showing
// it, read with a real HTML parser so that comments, odd quoting and broken markup are taken
// the way a browser takes them.
struct PageScan {
    struct Link {
        std::string Href;
        std::string Target;
        int Line = 0; // in the page's file, 1-based
    };
    // Texts of the <script> elements, in page order, as UTF-8.
    std::vector<std::string> Scripts;
    // Every <a href>, with its target (empty when it names none), as UTF-8.
    std::vector<Link> Links;
    struct Picture {
        std::string Source;
        int Line; // in the page's file, 1-based
        bool operator==(const Picture&) const = default;
    };
    // Every picture the page draws (<img src>, background attributes), as UTF-8.
    std::vector<Picture> Pictures;
};

// The content's pages are Windows-1250; a page saved as UTF-8 (with a byte-order mark, or
// simply valid UTF-8 holding letters beyond ASCII) is taken as UTF-8. Windows-1250 Polish is
// practically never valid UTF-8: a lone "ł" or "„" byte breaks it.
bool PageIsUtf8(std::string_view bytes);

// Scans the page's bytes; never fails: broken markup is read as far as it goes.
PageScan ScanPage(std::string_view bytes);
