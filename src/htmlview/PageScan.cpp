/*
 * Decides a page's encoding and walks its libxml2 HTML tree, collecting scripts, links and
 * pictures. PageIsUtf8 picks UTF-8 or windows-1250 as the parser's input encoding, and the parser
 * hands back UTF-8 text. The walk is an iterative depth-first pass that calls Scan on each node
 * and never descends into a script.
 */
#include "PageScan.h"

#include <libxml/HTMLparser.h>
#include <libxml/tree.h>

#include <climits>
#include <cstring>
#include <memory>

namespace {

// The UTF-8 byte-order mark.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// The number of continuation bytes a UTF-8 lead byte announces; -1 for a byte that cannot
// lead a sequence.
int ContinuationCount(unsigned char lead) {
    if (lead < 0x80)
        return 0;
    // C0 and C1 would only start overlong encodings, and F5 and above lie beyond Unicode's range,
    // so none of them counts as a lead byte.
    if (lead >= 0xC2 && lead <= 0xDF)
        return 1;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 2;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 3;
    return -1;
}

bool IsElement(const xmlNode* node, const char* name) {
    return node->type == XML_ELEMENT_NODE &&
           xmlStrcasecmp(node->name, reinterpret_cast<const xmlChar*>(name)) == 0;
}

std::string Attribute(xmlNode* node, const char* name) {
    xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
    if (value == nullptr)
        return {};
    std::string text(reinterpret_cast<const char*>(value));
    xmlFree(value);
    return text;
}

std::string Content(xmlNode* node) {
    xmlChar* value = xmlNodeGetContent(node);
    if (value == nullptr)
        return {};
    std::string text(reinterpret_cast<const char*>(value));
    xmlFree(value);
    return text;
}

int LineOf(const xmlNode* node) {
    const long line = xmlGetLineNo(node);
    // A line number that is unknown (zero or negative) or that does not fit an int becomes 0.
    return line > 0 && line < INT_MAX ? static_cast<int>(line) : 0;
}

void Scan(xmlNode* node, PageScan& scan) {
    // Element names are compared without regard to case. A script's whole text content is taken,
    // and ScanPage does not walk its children.
    if (IsElement(node, "script")) {
        scan.Scripts.push_back(Content(node));
    } else if (IsElement(node, "a")) {
        // xmlHasProp tests only whether href is present, so <a href=""> is listed with an empty
        // Href while <a name="x"> is left out.
        if (xmlHasProp(node, reinterpret_cast<const xmlChar*>("href")) != nullptr)
            scan.Links.push_back(
                {Attribute(node, "href"), Attribute(node, "target"), LineOf(node)});
    } else if (IsElement(node, "img")) {
        scan.Pictures.push_back({Attribute(node, "src"), LineOf(node)});
    }
    // A background attribute is read on any element, an <img> or <a> included. An empty value adds
    // nothing.
    if (node->type == XML_ELEMENT_NODE) {
        std::string background = Attribute(node, "background");
        if (!background.empty())
            scan.Pictures.push_back({std::move(background), LineOf(node)});
    }
}

struct DocumentDeleter {
    // Lets a unique_ptr free the parsed document on every return path of ScanPage.
    void operator()(xmlDoc* document) const { xmlFreeDoc(document); }
};

} // namespace

bool PageIsUtf8(std::string_view bytes) {
    // The mark alone settles it, even when the bytes after it are not valid UTF-8.
    if (bytes.substr(0, ByteOrderMark.size()) == ByteOrderMark)
        return true;
    bool beyondAscii = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const int more = ContinuationCount(static_cast<unsigned char>(bytes[i]));
        // A sequence cut off by the end fails. For example, with 3 bytes and a lead 0xC5 at index
        // 2, one continuation byte is needed and none remains.
        if (more < 0 || bytes.size() - i - 1 < static_cast<std::size_t>(more))
            return false;
        for (int k = 1; k <= more; ++k) {
            // Each continuation byte must have the form 10xxxxxx.
            if ((static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]) & 0xC0) != 0x80)
                return false;
        }
        beyondAscii = beyondAscii || more > 0;
        i += static_cast<std::size_t>(more);
    }
    // Pure ASCII answers false, so it is read as windows-1250, which decodes ASCII the same way.
    return beyondAscii;
}

PageScan ScanPage(std::string_view bytes) {
    PageScan scan;
    // libxml2 takes an int length; a page this large is no page of ours.
    if (bytes.size() > static_cast<std::size_t>(INT_MAX))
        return scan;
    const char* encoding = PageIsUtf8(bytes) ? "UTF-8" : "windows-1250";
    // The parser recovers from broken markup, prints no errors or warnings, makes no network
    // access and drops blank text nodes.
    const std::unique_ptr<xmlDoc, DocumentDeleter> document(
        htmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), nullptr, encoding,
                       HTML_PARSE_RECOVER | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING |
                           HTML_PARSE_NONET | HTML_PARSE_NOBLANKS));
    if (!document)
        return scan;
    // Walked without recursion: nesting depth is the page's to choose.
    xmlNode* node = xmlDocGetRootElement(document.get());
    while (node != nullptr) {
        Scan(node, scan);
        // Descends into element children first. A script's children are skipped because Scan has
        // already taken its text.
        if (node->children != nullptr && node->type == XML_ELEMENT_NODE &&
            !IsElement(node, "script")) {
            node = node->children;
            continue;
        }
        // Climbs until it reaches a node with a next sibling. It stops at the root element, whose
        // parent is the document node itself.
        while (node != nullptr && node->next == nullptr)
            node =
                node->parent == reinterpret_cast<xmlNode*>(document.get()) ? nullptr : node->parent;
        if (node != nullptr)
            node = node->next;
    }
    return scan;
}
