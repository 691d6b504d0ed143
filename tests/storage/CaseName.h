// Names a parameterised GoogleTest case after its label, in the characters GoogleTest accepts.
#pragma once
#include <cctype>
#include <string>

struct CaseName {
  template <typename ParamInfo>
  std::string operator()(const ParamInfo& info) const {
    std::string name = info.param.label;
    for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
  }
};
