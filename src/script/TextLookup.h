#pragma once
#include <string>
#include <vector>

// Player-visible texts, looked up by key path through the script's GetTrad (which holds
// every translation). Numbers in key paths are written in decimal.
std::string getText(const std::vector<std::string>& keys);
std::string getText(const char* key1, const char* key2);
std::string getText(const char* key, const std::string& second);
std::string getTextWithIndex(const char* key, int n);
std::string getTextWithTwoIndices(const char* key1, int i, const char* key2, int j);
// The script substitutes the named parameters into the text.
std::string getTextWithParams(const std::vector<std::string>& keys, const std::vector<std::string>& names,
                              const std::vector<std::string>& values);

// A label followed by the colon its language writes before a figure ("Best score : ", "Bestwert: ").
std::string labelled(const std::string& label);

// A calendar date in the player's language: the texts give the order, the words around the
// numbers and the form the month takes ("4 January 1850", "4. Januar 1850", "4 января 1850").
std::string dateText(int day, int month, int year);
// The same without the year, for the days that come back every year (a farm's sowing).
std::string dayMonthText(int day, int month);

// Fixed notation with six decimals in the classic locale: 2.5 gives "2.500000".
std::string doubleToString(double value);
std::string floatToString(float value);
