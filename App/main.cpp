// The Quillon program: starts the application and its main run loop.
#include <cstdio>

int main(int argc, char** argv) {
  std::printf("Quillon started\n");
  return 0;
}
