#pragma once
#include <tinyxml2.h>

#include <string>

// A node as tinyxml2 prints it, for comparing what two readings of a text made.
inline std::string xmlText(const tinyxml2::XMLNode* node) {
    tinyxml2::XMLPrinter printer;
    node->Accept(&printer);
    return printer.CStr();
}
