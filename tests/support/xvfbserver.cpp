#include "xvfbserver.h"

#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

bool XvfbServer::available() {
    return !QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty();
}

XvfbServer::XvfbServer(const QString& screen, const QStringList& extraArguments) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        return;
    // Without GLX, as run-on-own-xvfb starts its servers.
    std::vector<std::string> args = {"Xvfb", "-displayfd", "3", "-screen", "0",
                                     screen.toStdString(), "-nolisten", "tcp", "-noreset",
                                     "-extension", "GLX"};
    for (const QString& a : extraArguments)
        args.push_back(a.toStdString());
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    pid = fork();
    if (pid == 0) {
        // The server writes its display number to descriptor 3; everything else it prints goes.
        dup2(fds[1], 3);
        int null = open("/dev/null", O_RDWR);
        dup2(null, 1);
        dup2(null, 2);
        execvp("Xvfb", argv.data());
        _exit(127);
    }
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        return;
    }
    std::string number;
    for (;;) {
        pollfd p{fds[0], POLLIN, 0};
        // As long as run-on-own-xvfb waits: on a loaded machine a server can take well over
        // ten seconds to start.
        if (poll(&p, 1, 60000) <= 0)
            break;
        char c;
        ssize_t n = read(fds[0], &c, 1);
        if (n == 1 && c != '\n') {
            number += c;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        break;
    }
    close(fds[0]);
    if (!number.empty())
        name = QStringLiteral(":") + QString::fromStdString(number);
}

XvfbServer::~XvfbServer() {
    if (pid <= 0)
        return;
    // A server at times lets a SIGTERM pass unnoticed (seen on a loaded machine, where the test
    // then waited for it until ctest's own limit): it is asked again every second and ended for
    // good after five.
    kill(pid, SIGTERM);
    int status = 0;
    for (int waited = 0; waited < 5000; waited += 20) {
        if (waitpid(pid, &status, WNOHANG) == pid)
            return;
        if (waited > 0 && waited % 1000 == 0)
            kill(pid, SIGTERM);
        usleep(20 * 1000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
}
