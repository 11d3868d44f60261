// Plays the user at this process's error boxes from a second thread for as
// long as it lives: each box that comes up is read and left standing while
// the test's action runs (ticks delivered into the box's message loop), the
// boxes standing at that moment are counted, and then every one of them is
// dismissed with OK.
#pragma once

#include <windows.h>

#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class TErrorBoxUser {
public:
    // Runs on the user's thread while a box stands; given how many boxes came
    // up before this one.
    using TWhileOpen = std::function<void(size_t boxesBefore)>;

    explicit TErrorBoxUser(TWhileOpen whileOpen = {});
    ~TErrorBoxUser();
    TErrorBoxUser(const TErrorBoxUser&) = delete;
    TErrorBoxUser& operator=(const TErrorBoxUser&) = delete;

    // The texts of the boxes seen so far, in the order they came up.
    std::vector<std::string> Texts() const;
    // The most boxes that stood at the same time.
    size_t MostAtOnce() const;

private:
    void Watch();

    TWhileOpen FWhileOpen;
    mutable std::mutex FLock;
    std::vector<std::string> FTexts;
    size_t FMostAtOnce = 0;
    std::atomic<bool> FStop{false};
    std::thread FThread;
};
