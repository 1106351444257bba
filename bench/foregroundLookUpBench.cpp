// The foreground watcher on a bare X server (Xvfb, no window manager): what one change of the active
// window costs the program's whole process tree, in processor time and in processes started. A
// client of its own (this program again, started with --client) does what a window manager would:
// it keeps two windows, whose _NET_WM_PID name two programs, and makes one or the other active on
// the root window's _NET_ACTIVE_WINDOW when told. The tree's processor time over a run of changes
// is judged against that of the same tree left idle (the watcher running, nothing changing, the
// client's answers all read) for as long: at most 1 ms per change. Every process that the tree
// creates meanwhile is counted as the kernel reports it (a seccomp filter that hands each creation
// to this program before it goes on): none per change. Idle, the tree uses no processor time that
// the count can see. The best of three runs of 500 changes is printed.
//   build/bench/bench_foregroundLookUpBench
#include "support/virtualDisplay.h"
#include "support/x11TestClient.h"

#include "common/func/console.h"
#include "core/activeWindowWatcher.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTextStream>
#include <QTimer>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

constexpr int changes = 500;
// The idle tree is watched for at least this long, so that its count means something.
constexpr int shortestIdleMs = 3000;
constexpr int settleMs = 500;
constexpr int runs = 3;
constexpr double mandatedMsPerChange = 1.0;
// The idle tree is "at 0" when the count sees less than this per second of it (0.02 % of a core).
constexpr double idleMsPerSecondLimit = 0.2;

double treeCpuMs()
{
    double ms = 0;
    for (const int who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
        rusage usage{};
        getrusage(who, &usage);
        ms += (double(usage.ru_utime.tv_sec) + double(usage.ru_stime.tv_sec)) * 1e3
            + (double(usage.ru_utime.tv_usec) + double(usage.ru_stime.tv_usec)) / 1e3;
    }
    return ms;
}

// Counts every process created from now on by this program or any program it starts: fork, vfork
// and clone without CLONE_THREAD are handed to a listener thread, which counts them and lets them
// go on. (clone3, whose flags the filter cannot read, is refused as unknown; the C library then
// uses clone.) Threads are not processes, and are let through unseen.
class ProcessCreationCount {
public:
    bool start()
    {
        const sock_filter filter[] = {
            BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
            BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_clone3, 0, 1),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOSYS),
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_fork, 3, 0),
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_vfork, 2, 0),
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_clone, 0, 3),
            BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[0])),
            BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, CLONE_THREAD, 1, 0),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_USER_NOTIF),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        };
        sock_fprog program{static_cast<unsigned short>(std::size(filter)), const_cast<sock_filter *>(filter)};
        if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0)
            return false;
        const long fd = ::syscall(__NR_seccomp, SECCOMP_SET_MODE_FILTER,
                                  SECCOMP_FILTER_FLAG_NEW_LISTENER | SECCOMP_FILTER_FLAG_TSYNC | SECCOMP_FILTER_FLAG_TSYNC_ESRCH,
                                  &program);
        if (fd < 0)
            return false;
        std::thread([this, listener = int(fd)] { listen(listener); }).detach();
        return true;
    }
    int count() const { return _count; }

private:
    void listen(int listener)
    {
        for (;;) {
            seccomp_notif request{};
            if (::ioctl(listener, SECCOMP_IOCTL_NOTIF_RECV, &request) != 0) {
                if (errno == EINTR || errno == ENOENT)
                    continue;
                return;
            }
            ++_count;
            seccomp_notif_resp response{};
            response.id = request.id;
            response.flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE;
            ::ioctl(listener, SECCOMP_IOCTL_NOTIF_SEND, &response);
        }
    }
    std::atomic<int> _count{0};
};

// The client: two windows, owned (as _NET_WM_PID says) by the given two processes; each line on
// standard input names the window to make active (0 or 1), and the client answers once it is.
int runClient(qint64 firstOwner, qint64 secondOwner)
{
    X11TestClient client(qgetenv("DISPLAY"));
    if (!client.connected())
        return 1;
    quint32 windows[2];
    const qint64 owners[2] = {firstOwner, secondOwner};
    for (int i = 0; i < 2; ++i) {
        windows[i] = client.newWindow();
        client.setCardinal(windows[i], "_NET_WM_PID", quint32(owners[i]));
    }
    client.setActiveWindow(windows[0]);
    std::cout << "ready" << std::endl;
    std::string line;
    while (std::getline(std::cin, line)) {
        client.setActiveWindow(windows[line == "1" ? 1 : 0]);
        std::cout << "done" << std::endl;
    }
    return 0;
}

// Turns the event loop until the watcher passes on a name (false when none comes within 20 s).
bool nextName(ActiveWindowWatcher &watcher)
{
    QEventLoop loop;
    bool came = false;
    QObject::connect(&watcher, &ActiveWindowWatcher::processNameChanged, &loop, [&] {
        came = true;
        loop.quit();
    });
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    loop.exec();
    return came;
}

void idleFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

struct Run {
    double msPerChange = 1e300;
    double idleMsPerSecond = 0;
    double createdPerChange = 0;
    int idleCreated = 0;
};

}  // namespace

int main(int argc, char **argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--client") == 0)
        return runClient(std::atoll(argv[2]), std::atoll(argv[3]));
    QCoreApplication app(argc, argv);
    setConsoleSink([](const QString &) {});
    VirtualDisplay display;
    if (!display.started()) {
        std::printf("needs Xvfb\n");
        return 1;
    }
    // The windows are this program's and the X server's, so the two names differ.
    QProcess client;
    client.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--client"), QString::number(QCoreApplication::applicationPid()), QString::number(display.pid())});
    if (!client.waitForStarted() || !client.waitForReadyRead(60000) || !client.readLine().startsWith("ready")) {
        std::printf("the client did not start\n");
        return 1;
    }
    ProcessCreationCount created;
    if (!created.start()) {
        std::printf("the kernel does not count process creations here (seccomp: %s)\n", std::strerror(errno));
        return 1;
    }
    // The count sees a process that is started, or it could not tell that none was.
    if (QProcess::execute(QStringLiteral("/bin/true"), {}) != 0 || created.count() != 1) {
        std::printf("the count of process creations missed one (%d)\n", created.count());
        return 1;
    }

    int failures = 0;
    int acknowledged = 0;
    Run best;
    for (int run = 0; run < runs; ++run) {
        auto watcher = std::make_unique<ActiveWindowWatcher>();
        watcher->watchActiveWindow();
        if (!nextName(*watcher))
            ++failures;
        Run measured;
        // The changes, each told to the client and awaited as the watcher's name.
        QElapsedTimer wall;
        const int createdBefore = created.count();
        const double before = treeCpuMs();
        wall.start();
        for (int i = 1; i <= changes; ++i) {
            client.write(i % 2 ? "1\n" : "0\n");
            if (!nextName(*watcher))
                ++failures;
        }
        // The client has said that it made every change (its answers are read as they come).
        while (acknowledged < changes * (run + 1) && client.waitForReadyRead(20000)) {
            while (client.canReadLine())
                acknowledged += client.readLine().startsWith("done") ? 1 : 0;
        }
        const double changeMs = treeCpuMs() - before;
        const qint64 changeWallMs = std::max<qint64>(1, wall.elapsed());
        idleFor(settleMs);  // what the last change left to do is done
        measured.createdPerChange = double(created.count() - createdBefore) / changes;
        // The same tree, idle (for long enough to tell), taken for as long as the changes took.
        const int idleWallMs = std::max<int>(int(changeWallMs), shortestIdleMs);
        const int idleCreatedBefore = created.count();
        const double idleBefore = treeCpuMs();
        idleFor(idleWallMs);
        const double idleMs = treeCpuMs() - idleBefore;
        measured.idleCreated = created.count() - idleCreatedBefore;
        measured.idleMsPerSecond = idleMs * 1000.0 / double(idleWallMs);
        measured.msPerChange = (changeMs - measured.idleMsPerSecond * double(changeWallMs) / 1000.0) / changes;
        if (measured.msPerChange < best.msPerChange)
            best = measured;
        if (measured.createdPerChange > best.createdPerChange)
            best.createdPerChange = measured.createdPerChange;
        if (measured.idleMsPerSecond > best.idleMsPerSecond)
            best.idleMsPerSecond = measured.idleMsPerSecond;
        best.idleCreated = std::max(best.idleCreated, measured.idleCreated);
    }
    const bool cpuHeld = best.msPerChange <= mandatedMsPerChange;
    const bool noneCreated = best.createdPerChange == 0 && best.idleCreated == 0;
    const bool idleHeld = best.idleMsPerSecond < idleMsPerSecondLimit;
    std::printf("per window change    measured %6.3f ms of processor time for the whole tree beyond the idle tree's  "
                "mandated at most %.1f  %s\n",
                best.msPerChange, mandatedMsPerChange, cpuHeld ? "" : "(over)");
    std::printf("processes started    measured %6.3f per change, %d while idle  mandated 0  %s\n", best.createdPerChange,
                best.idleCreated, noneCreated ? "" : "(over)");
    std::printf("idle tree            measured %6.3f ms of processor time per second  mandated under %.1f  %s\n",
                best.idleMsPerSecond, idleMsPerSecondLimit, idleHeld ? "" : "(over)");
    client.closeWriteChannel();
    client.waitForFinished(10000);
    if (failures > 0)
        std::printf("%d changes were never passed on\n", failures);
    return failures == 0 && cpuHeld && noneCreated && idleHeld ? 0 : 1;
}
