#pragma once
// A query asked outside its table or list: a debug build stops on the assertion that names the
// fault, a release build answers a blank value (the expression checks that blank).
#include <gtest/gtest.h>

#ifdef NDEBUG
#define OSTRA_EXPECT_REFUS(blanc, message) EXPECT_TRUE(blanc)
#else
#define OSTRA_EXPECT_REFUS(blanc, message) EXPECT_DEATH(blanc, message)
#endif
