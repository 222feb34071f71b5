// Where the program's 8-bit text meets Qt: conversion through code page 1252, or UTF-8 where
// a text is in it.
#pragma once

#include "platform/owl/backend/canvas.h"

#include <QString>

#include <string>
#include <string_view>

QString FromCp1252(std::string_view text);
std::string ToCp1252(const QString& text);
// In the coding given; a byte that begins no UTF-8 character shows as the replacement character.
QString FromText(std::string_view text, owl::TextCoding coding);
std::string ToUtf8(const QString& text);
