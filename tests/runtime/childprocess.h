#pragma once

#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

// Runs `body` in a forked child, which writes its answer into the given descriptor; returns what
// it wrote. `exitCode` gets the child's exit code, or -1 when it did not exit normally.
inline std::string outputOfChild(const std::function<void(int fd)>& body, int& exitCode) {
    exitCode = -1;
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return std::string();
    pid_t child = fork();
    if (child < 0)
        return std::string();
    if (child == 0) {
        close(pipeFds[0]);
        body(pipeFds[1]);
        _exit(0);
    }
    close(pipeFds[1]);
    std::string written;
    char c;
    while (read(pipeFds[0], &c, 1) == 1)
        written += c;
    close(pipeFds[0]);
    int status = 0;
    if (waitpid(child, &status, 0) == child && WIFEXITED(status))
        exitCode = WEXITSTATUS(status);
    return written;
}
