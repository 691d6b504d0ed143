// Checks that a call raises one of the program's errors: its class, family and message.
#pragma once
#include <gtest/gtest.h>

#include "rtl/SysUtils.h"

template <typename Family, typename Call>
void ExpectError(Call call, const char* className, const AnsiString& message) {
  try {
    call();
    ADD_FAILURE() << "no error raised; expected " << className;
  } catch (const Exception& error) {
    EXPECT_STREQ(error.ClassName(), className);
    EXPECT_NE(dynamic_cast<const Family*>(&error), nullptr) << error.ClassName();
    EXPECT_EQ(error.Message, message);
  }
}
