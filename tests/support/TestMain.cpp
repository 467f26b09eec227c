// Every test program's entry point: the tests run in one engine context, made before the first
// of them as a game makes its own. A test that needs a second game makes a second context.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Context.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  engine::Context context;
  const engine::ContextScope scope(context);
  return RUN_ALL_TESTS();
}
