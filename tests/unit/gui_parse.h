#pragma once
// Parses a GUI script from text, swallowing the parser's messages.

#include "gui/gui.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

inline std::shared_ptr<TGui> parse(const std::string& script) {
  auto gui = std::make_shared<TGui>();
  testing::internal::CaptureStdout();
  gui->parseTokens(script);
  gui->readObjects();
  testing::internal::GetCapturedStdout();
  return gui;
}
