/*
 * Builds an Element tree from XML bytes using expat callbacks. A Builder carries the stack of open
 * elements from onStart to onEnd, and onText appends character data to the top of that stack.
 * parse feeds the bytes in pieces and turns the parser's status, or the first reason a callback
 * gave for stopping, into Document's ok, error and errorLine. An entity declaration or nesting
 * deeper than kMaxDepth stops the parse.
 */
#include "platform/xml_tree.h"

#include <expat.h>

#include <algorithm>

namespace xml {

std::string Element::attribute(const std::string& key, const std::string& fallback) const {
  for (const auto& [k, v] : attributes)
    if (k == key) return v;
  return fallback;
}

// The pointers refer into children and stay valid only until that vector changes.
std::vector<const Element*> Element::childrenNamed(const std::string& key) const {
  std::vector<const Element*> found;
  for (const auto& child : children)
    if (child.name == key) found.push_back(&child);
  return found;
}

const Element* Element::firstChild(const std::string& key) const {
  for (const auto& child : children)
    if (child.name == key) return &child;
  return nullptr;
}

namespace {

struct Builder {
  XML_Parser parser = nullptr;
  Document* document = nullptr;
  // Only the innermost open element ever gains children. Each vector that grows therefore holds
  // only closed siblings plus the new child, and the ancestors these pointers name never move.
  std::vector<Element*> open;  // the path from the root to the element being read
  bool rootSeen = false;
  std::string stopReason;

  void stop(const std::string& reason) {
    // Only the first reason is kept. XML_FALSE makes the stop final, so XML_Parse then returns an
    // error and parse reports this reason.
    if (stopReason.empty()) stopReason = reason;
    XML_StopParser(parser, XML_FALSE);
  }
};

int currentLine(XML_Parser parser) { return static_cast<int>(XML_GetCurrentLineNumber(parser)); }

void XMLCALL onStart(void* data, const XML_Char* name, const XML_Char** attributes) {
  auto* b = static_cast<Builder*>(data);
  // The depth is checked before any element is added, so the tree never holds more than kMaxDepth
  // levels.
  if (static_cast<int>(b->open.size()) >= kMaxDepth) return b->stop("elements nested more than " + std::to_string(kMaxDepth) + " deep");
  Element* element = nullptr;
  if (b->open.empty()) {
    element = &b->document->root;
    b->rootSeen = true;
  } else {
    b->open.back()->children.emplace_back();
    element = &b->open.back()->children.back();
  }
  element->name = name;
  element->line = currentLine(b->parser);
  // Expat passes name and value pairs in a list ended by a null pointer.
  for (int i = 0; attributes[i] && attributes[i + 1]; i += 2) element->attributes.emplace_back(attributes[i], attributes[i + 1]);
  b->open.push_back(element);
}

void XMLCALL onEnd(void* data, const XML_Char*) {
  auto* b = static_cast<Builder*>(data);
  if (!b->open.empty()) b->open.pop_back();
}

void XMLCALL onText(void* data, const XML_Char* text, int length) {
  auto* b = static_cast<Builder*>(data);
  // Expat may deliver one run of text in several calls, so the pieces are appended.
  if (!b->open.empty()) b->open.back()->text.append(text, static_cast<std::size_t>(length));
}

void XMLCALL onEntityDeclaration(void* data, const XML_Char*, int, const XML_Char*, int, const XML_Char*, const XML_Char*,
                                 const XML_Char*, const XML_Char*) {
  static_cast<Builder*>(data)->stop("the document declares entities, which are not read");
}

}  // namespace

Document parse(std::string_view bytes) {
  Document document;
  XML_Parser parser = XML_ParserCreate(nullptr);
  if (!parser) {
    document.error = "out of memory";
    return document;
  }
  Builder builder;
  builder.parser = parser;
  builder.document = &document;
  XML_SetUserData(parser, &builder);
  XML_SetElementHandler(parser, onStart, onEnd);
  XML_SetCharacterDataHandler(parser, onText);
  XML_SetEntityDeclHandler(parser, onEntityDeclaration);
  // Parameter entities are never loaded, so no external entity text is read.
  XML_SetParamEntityParsing(parser, XML_PARAM_ENTITY_PARSING_NEVER);

  // Fed in pieces, so that a parser limited to int lengths never sees more than it can take.
  constexpr std::size_t kPiece = 1 << 16;
  bool fine = true;
  std::size_t at = 0;
  // This is a do-while, so empty input still gets one final XML_Parse call and expat reports its
  // own error. Each piece is at most 64 KiB, so the int cast cannot overflow.
  do {
    const std::size_t piece = std::min(kPiece, bytes.size() - at);
    const bool last = at + piece == bytes.size();
    if (XML_Parse(parser, bytes.data() + at, static_cast<int>(piece), last ? XML_TRUE : XML_FALSE) != XML_STATUS_OK) {
      fine = false;
      break;
    }
    at += piece;
  } while (at < bytes.size());
  if (!fine) {
    document.errorLine = currentLine(parser);
    // A stop from a callback also shows up as a parse failure, and its reason is more specific
    // than expat's error string.
    document.error = builder.stopReason.empty() ? XML_ErrorString(XML_GetErrorCode(parser)) : builder.stopReason;
  } else if (!builder.rootSeen) {
    document.errorLine = currentLine(parser);
    document.error = "no element";
  } else {
    document.ok = true;
  }
  XML_ParserFree(parser);
  return document;
}

}  // namespace xml
