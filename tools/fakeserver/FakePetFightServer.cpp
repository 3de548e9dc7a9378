/*
 * Runs a scriptable game server on loopback with one accept thread and one reader thread per
 * served connection. A reader collects bytes, cuts them into frames, records each frame and only
 * then looks up a responder and writes its reply. Callers' threads script replies, write to
 * connections by index and wait for events signalled through mEvent. mMutex guards the tables,
 * modes and records, while each connection's writeMutex guards its descriptor. When both are
 * needed, mMutex is taken first; no path asks for it while holding a writeMutex.
 */
#include "fakeserver/FakePetFightServer.h"

#include "petfight/net/Encrypt.h"
#include "petfight/net/FrameCodec.h"
#include "petfight/net/Protocol.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <arpa/inet.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace fakeserver {
namespace {

// Pushes answer no request, so they carry this fixed id where a reply echoes the id of its
// request.
constexpr const char* PUSH_PCK_ID = "0";
constexpr int LISTEN_BACKLOG = 16;
constexpr size_t READ_CHUNK = 65536;

int64_t steadyNow() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Incomplete means that more bytes must be read and offset has not moved. Broken means that the
// header declares more than MAX_BODY_SIZE, which ends the connection.
enum class Take { Frame, Incomplete, Broken };

// Takes the body of the next whole frame at offset out of the buffered stream and moves past it.
Take takeFrame(const std::string& stream, size_t& offset, std::string& body) {
    // Needs offset <= stream.size(), since the subtraction is unsigned. With one and a half frames
    // buffered, the first call returns Frame and moves offset to the second header; the next
    // returns Incomplete and leaves it there.
    if (stream.size() - offset < game::FrameCodec::HEADER_SIZE) {
        return Take::Incomplete;
    }
    const auto* header = reinterpret_cast<const uint8_t*>(stream.data() + offset);
    uint32_t length = game::FrameCodec::decodeHeader(header);
    if (length > game::FrameCodec::MAX_BODY_SIZE) {
        return Take::Broken;
    }
    // Comparing what remains with length, rather than adding length to offset, keeps the declared
    // number out of the sum until it is known to fit. A length of 0 passes and yields an empty
    // body.
    if (stream.size() - offset - game::FrameCodec::HEADER_SIZE < length) {
        return Take::Incomplete;
    }
    body.assign(stream, offset + game::FrameCodec::HEADER_SIZE, length);
    game::Encrypt::decode(body.data(), body.size());
    offset += game::FrameCodec::HEADER_SIZE + length;
    return Take::Frame;
}

bool sendAll(int socket, const char* bytes, size_t length) {
    size_t total = 0;
    while (total < length) {
        ssize_t sent = send(socket, bytes + total, length - total, MSG_NOSIGNAL);
        // A signal that interrupts the call is no failure, so the send is tried again. On a real
        // failure the peer may already have received a part of the bytes.
        if (sent < 0 && errno == EINTR) {
            continue;
        }
        if (sent <= 0) {
            return false;
        }
        total += static_cast<size_t>(sent);
    }
    return true;
}

std::string stringMember(const rapidjson::Value& object, const char* name) {
    if (!object.IsObject()) {
        return {};
    }
    auto member = object.FindMember(name);
    if (member == object.MemberEnd() || !member->value.IsString()) {
        return {};
    }
    // The explicit length keeps any NUL character inside the string.
    return std::string(member->value.GetString(), member->value.GetStringLength());
}

// {"pck_id": id, "module": module, "content": <content as given>}
std::string envelope(const std::string& pckId, const std::string& module, const std::string& content) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    writer.Key(game::Protocol::PCK_ID);
    writer.String(pckId.c_str(), static_cast<rapidjson::SizeType>(pckId.size()));
    writer.Key(game::Protocol::MODULE);
    writer.String(module.c_str(), static_cast<rapidjson::SizeType>(module.size()));
    writer.Key(game::Protocol::CONTENT);
    // RawValue copies the content without checking it, so the caller must pass complete JSON text;
    // an empty string would leave the key without a value.
    writer.RawValue(content.c_str(), content.size(), rapidjson::kObjectType);
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize());
}

// Pushes queued by the responder running on this thread, sent after its reply.
thread_local std::vector<std::pair<std::string, std::string>> tFollowUps;

} // namespace

// The reader is the one that closes the socket of a served connection and sets it to -1; others
// may only write to it or shut it down, under writeMutex. The fields open and frames are guarded
// by the server's mMutex instead.
struct FakePetFightServer::Connection {
    int socket = -1;
    bool open = true;
    std::vector<ReceivedFrame> frames;
    std::thread reader;
    // Serialises writes and the final close of the descriptor.
    std::mutex writeMutex;
};

FakePetFightServer::FakePetFightServer() = default;

FakePetFightServer::~FakePetFightServer() {
    stop();
}

bool FakePetFightServer::start(uint16_t port) {
    mListenSocket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (mListenSocket < 0) {
        return false;
    }
    int yes = 1;
    // Lets the port be bound again while old connections on it are still in TIME_WAIT.
    setsockopt(mListenSocket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    if (bind(mListenSocket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        listen(mListenSocket, LISTEN_BACKLOG) != 0) {
        close(mListenSocket);
        mListenSocket = -1;
        return false;
    }
    socklen_t length = sizeof(address);
    getsockname(mListenSocket, reinterpret_cast<sockaddr*>(&address), &length);
    mPort = ntohs(address.sin_port);
    // The event descriptor must exist before the accept thread starts, because its first poll
    // already waits on it.
    mWakeSocket = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    mStopping = false;
    mAcceptThread = std::thread(&FakePetFightServer::acceptLoop, this);
    return true;
}

void FakePetFightServer::stop() {
    {
        std::lock_guard<std::mutex> lock(mMutex);
        // Makes a second stop(), or one without a successful start(), do nothing.
        if (!mAcceptThread.joinable()) {
            return;
        }
        mStopping = true;
        for (auto& connection : mConnections) {
            std::lock_guard<std::mutex> writeLock(connection->writeMutex);
            if (connection->socket >= 0) {
                // Shutting down makes a blocked recv return, while the descriptor stays valid
                // until its reader closes it. Closing it here could let the system reuse the
                // number while the reader is still using it.
                shutdown(connection->socket, SHUT_RDWR);
            }
        }
    }
    wakeAcceptLoop();
    mAcceptThread.join();
    std::vector<std::shared_ptr<Connection>> connections;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        // The accept thread has ended, so the list can no longer grow and this copy is complete.
        // The joins run without mMutex because each reader needs it to mark its connection closed.
        // The connections stay in mConnections, so their frames can still be read after the stop.
        connections = mConnections;
    }
    for (auto& connection : connections) {
        if (connection->reader.joinable()) {
            connection->reader.join();
        }
    }
    if (mListenSocket >= 0) {
        close(mListenSocket);
        mListenSocket = -1;
    }
    close(mWakeSocket);
    mWakeSocket = -1;
}

void FakePetFightServer::setReply(const std::string& module, const std::string& operation,
                                  const std::string& content) {
    setResponder(module, operation, [content](const rapidjson::Document&) { return content; });
}

void FakePetFightServer::setResponder(const std::string& module, const std::string& operation,
                                      Responder responder) {
    std::lock_guard<std::mutex> lock(mMutex);
    // A second entry for the same module and operation replaces the first.
    mResponders[{module, operation}] = std::move(responder);
}

void FakePetFightServer::clearReplies() {
    std::lock_guard<std::mutex> lock(mMutex);
    mResponders.clear();
}

void FakePetFightServer::setSilent(bool silent) {
    std::lock_guard<std::mutex> lock(mMutex);
    mSilent = silent;
}

void FakePetFightServer::setAcceptMode(AcceptMode mode) {
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mMode = mode;
    }
    wakeAcceptLoop();
    // Only the accept thread changes mAppliedMode, so the server must be running; otherwise this
    // waits for the whole default bound of 10 seconds.
    waitUntil([this, mode] {
        std::lock_guard<std::mutex> lock(mMutex);
        return mAppliedMode == mode;
    });
}

bool FakePetFightServer::push(size_t connection, const std::string& module, const std::string& content) {
    return sendBody(connection, envelope(PUSH_PCK_ID, module, content));
}

bool FakePetFightServer::sendBody(size_t connection, const std::string& body) {
    return writeTo(connection, game::FrameCodec::encodeFrame(body), false);
}

bool FakePetFightServer::sendFrameByteByByte(size_t connection, const std::string& body) {
    return writeTo(connection, game::FrameCodec::encodeFrame(body), true);
}

bool FakePetFightServer::sendHeaderOnly(size_t connection, uint32_t declaredLength) {
    game::FrameCodec::Header header = game::FrameCodec::encodeHeader(declaredLength);
    // The length is passed on as given, with no check here against MAX_BODY_SIZE, and no body
    // follows.
    return writeTo(connection, std::string(reinterpret_cast<const char*>(header.data()), header.size()),
                   false);
}

bool FakePetFightServer::sendRaw(size_t connection, const std::string& bytes) {
    return writeTo(connection, bytes, false);
}

void FakePetFightServer::dropConnection(size_t index) {
    std::shared_ptr<Connection> connection = connectionAt(index);
    if (!connection) {
        return;
    }
    std::lock_guard<std::mutex> writeLock(connection->writeMutex);
    if (connection->socket >= 0) {
        // This only starts the closing: the reader sees the end of the stream, closes the
        // descriptor and then clears open. Use waitForClosed() to wait for that. The index stays
        // taken, so later connections keep their numbers.
        shutdown(connection->socket, SHUT_RDWR);
    }
}

size_t FakePetFightServer::connectionCount() const {
    std::lock_guard<std::mutex> lock(mMutex);
    return mConnections.size();
}

size_t FakePetFightServer::openConnectionCount() const {
    std::lock_guard<std::mutex> lock(mMutex);
    size_t open = 0;
    for (const auto& connection : mConnections) {
        open += connection->open ? 1 : 0;
    }
    return open;
}

bool FakePetFightServer::isOpen(size_t index) const {
    std::lock_guard<std::mutex> lock(mMutex);
    return index < mConnections.size() && mConnections[index]->open;
}

std::vector<ReceivedFrame> FakePetFightServer::frames(size_t index) const {
    std::lock_guard<std::mutex> lock(mMutex);
    return index < mConnections.size() ? mConnections[index]->frames : std::vector<ReceivedFrame>{};
}

uint32_t FakePetFightServer::dataSegmentsIn(size_t index) const {
    std::shared_ptr<Connection> connection = connectionAt(index);
    if (!connection) {
        return 0;
    }
    std::lock_guard<std::mutex> writeLock(connection->writeMutex);
    // Zeroed first, so the counter reads 0 if the kernel fills in a shorter structure without it.
    tcp_info info{};
    socklen_t length = sizeof(info);
    if (connection->socket < 0 ||
        getsockopt(connection->socket, IPPROTO_TCP, TCP_INFO, &info, &length) != 0) {
        return 0;
    }
    return info.tcpi_data_segs_in;
}

size_t FakePetFightServer::countRequests(size_t connection, const std::string& operation) const {
    size_t count = 0;
    for (const ReceivedFrame& frame : frames(connection)) {
        rapidjson::Document document;
        // The iterative parser keeps deeply nested input from using up the call stack. Frames that
        // are not JSON objects with a content member are skipped, not counted.
        document.Parse<rapidjson::kParseIterativeFlag>(frame.body.c_str(), frame.body.size());
        if (!document.HasParseError() && document.IsObject() && document.HasMember(game::Protocol::CONTENT) &&
            stringMember(document[game::Protocol::CONTENT], game::Protocol::OPERATION) == operation) {
            ++count;
        }
    }
    return count;
}

bool FakePetFightServer::waitUntil(const std::function<bool()>& condition,
                                   std::chrono::milliseconds bound) const {
    auto deadline = std::chrono::steady_clock::now() + bound;
    while (true) {
        // Called without mMutex, because conditions such as connectionCount() lock it themselves
        // and the mutex is not recursive.
        if (condition()) {
            return true;
        }
        std::unique_lock<std::mutex> lock(mMutex);
        // Wakes on any server event; the short slice also covers client-side conditions.
        if (mEvent.wait_until(
                lock, std::min(deadline, std::chrono::steady_clock::now() + std::chrono::milliseconds(5))) ==
                std::cv_status::timeout &&
            std::chrono::steady_clock::now() >= deadline) {
            // One last check, with the lock released, catches a condition that came true during
            // the final slice.
            lock.unlock();
            return condition();
        }
    }
}

bool FakePetFightServer::waitForConnections(size_t count, std::chrono::milliseconds bound) const {
    return waitUntil([this, count] { return connectionCount() >= count; }, bound);
}

bool FakePetFightServer::waitForFrames(size_t connection, size_t count,
                                       std::chrono::milliseconds bound) const {
    return waitUntil([this, connection, count] { return frames(connection).size() >= count; }, bound);
}

bool FakePetFightServer::waitForClosed(size_t connection, std::chrono::milliseconds bound) const {
    return waitUntil(
        [this, connection] {
            std::lock_guard<std::mutex> lock(mMutex);
            return connection < mConnections.size() && !mConnections[connection]->open;
        },
        bound);
}

void FakePetFightServer::acceptLoop() {
    while (true) {
        // Applied on this thread at the top of each pass, so mListenSocket is never swapped while
        // poll is waiting on it.
        applyAcceptMode();
        bool listening;
        {
            std::lock_guard<std::mutex> lock(mMutex);
            if (mStopping) {
                return;
            }
            listening = mAppliedMode != AcceptMode::Refuse;
        }
        pollfd waits[2] = {{mWakeSocket, POLLIN, 0}, {mListenSocket, POLLIN, 0}};
        // While refusing, the second entry is left out: a TCP socket that is not listening reports
        // a hang-up, and poll would return at once again and again. Its revents then stays 0 from
        // the initialiser.
        if (poll(waits, listening ? 2 : 1, -1) < 0 && errno != EINTR) {
            return;
        }
        if (waits[0].revents & POLLIN) {
            uint64_t ignored;
            // One read resets the event counter, so several wake-ups collapse into one. None is
            // lost, since the mode and the stop flag are read afresh on the next pass.
            [[maybe_unused]] ssize_t drained = read(mWakeSocket, &ignored, sizeof(ignored));
        }
        if (!listening || !(waits[1].revents & POLLIN)) {
            continue;
        }
        int accepted = accept4(mListenSocket, nullptr, nullptr, SOCK_CLOEXEC);
        if (accepted < 0) {
            continue;
        }
        auto connection = std::make_shared<Connection>();
        connection->socket = accepted;
        std::lock_guard<std::mutex> lock(mMutex);
        mConnections.push_back(connection);
        // A client accepted after stop() has gone through the list would get no shutdown, and its
        // reader could block for ever, so it is closed here. Dropped clients still take an index
        // and count in connectionCount().
        if (mStopping || mAppliedMode == AcceptMode::Drop) {
            connection->open = false;
            close(connection->socket);
            connection->socket = -1;
        } else {
            connection->reader = std::thread(&FakePetFightServer::readLoop, this, connection);
        }
        mEvent.notify_all();
    }
}

void FakePetFightServer::applyAcceptMode() {
    std::lock_guard<std::mutex> lock(mMutex);
    // Accept and Drop both listen, so a change between them leaves the socket alone; only entering
    // or leaving Refuse touches it.
    if (mMode == mAppliedMode) {
        return;
    }
    if (mMode == AcceptMode::Refuse) {
        // A socket bound to the port but not listening keeps the port ours while connects are refused.
        close(mListenSocket);
        mListenSocket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        int yes = 1;
        setsockopt(mListenSocket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(mPort);
        bind(mListenSocket, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    } else if (mAppliedMode == AcceptMode::Refuse) {
        // The socket is already bound to mPort, so listening again is enough to bring the same
        // address back.
        listen(mListenSocket, LISTEN_BACKLOG);
    }
    mAppliedMode = mMode;
    mEvent.notify_all();
}

void FakePetFightServer::readLoop(std::shared_ptr<Connection> connection) {
    // A local copy suffices without the lock, since only this thread closes the descriptor. The
    // shared pointer taken by value keeps the connection alive as long as the thread runs.
    int socket = connection->socket;
    std::vector<char> chunk(READ_CHUNK);
    std::string stream;
    std::string body;
    Take taken = Take::Incomplete;
    while (taken != Take::Broken) {
        ssize_t received = recv(socket, chunk.data(), chunk.size(), 0);
        if (received < 0 && errno == EINTR) {
            continue;
        }
        if (received <= 0) {
            break;
        }
        stream.append(chunk.data(), static_cast<size_t>(received));
        size_t offset = 0;
        // One read may bring several frames, or only a part of one. All whole frames are handled,
        // then the bytes they used are erased and the rest waits for the next read.
        while ((taken = takeFrame(stream, offset, body)) == Take::Frame) {
            {
                std::lock_guard<std::mutex> lock(mMutex);
                // Recorded before it is answered, so a client that has its reply can rely on the
                // frame being in frames().
                connection->frames.push_back({body, steadyNow()});
                mEvent.notify_all();
            }
            answer(*connection, body);
        }
        stream.erase(0, offset);
    }
    {
        std::lock_guard<std::mutex> writeLock(connection->writeMutex);
        close(connection->socket);
        // Set to -1 under the same lock as the close, so no writer can reach a descriptor number
        // the system has handed out again. The open flag is cleared afterwards, so waitForClosed()
        // returns only once the socket is closed.
        connection->socket = -1;
    }
    std::lock_guard<std::mutex> lock(mMutex);
    connection->open = false;
    mEvent.notify_all();
}

void FakePetFightServer::answer(Connection& connection, const std::string& body) {
    rapidjson::Document request;
    request.Parse<rapidjson::kParseIterativeFlag>(body.c_str(), body.size());
    if (request.HasParseError() || !request.IsObject() || !request.HasMember(game::Protocol::CONTENT)) {
        return;
    }
    std::string module = stringMember(request, game::Protocol::MODULE);
    std::string operation = stringMember(request[game::Protocol::CONTENT], game::Protocol::OPERATION);
    Responder responder;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        auto found = mResponders.find({module, operation});
        if (mSilent || found == mResponders.end()) {
            return;
        }
        // Copied so that it runs without any lock and may itself call the server. A push() made
        // from inside it goes out ahead of the reply, one queued with pushAfterReply() behind it.
        responder = found->second;
    }
    tFollowUps.clear();
    std::optional<std::string> content = responder(request);
    std::string frames;
    if (content) {
        frames = game::FrameCodec::encodeFrame(
            envelope(stringMember(request, game::Protocol::PCK_ID), module, *content));
    }
    // Queued pushes are sent even when the responder gives no reply. Reply and pushes go out in
    // one write under one lock, so no other message gets between them.
    for (const auto& [pushModule, pushContent] : tFollowUps) {
        frames += game::FrameCodec::encodeFrame(envelope(PUSH_PCK_ID, pushModule, pushContent));
    }
    tFollowUps.clear();
    std::lock_guard<std::mutex> writeLock(connection.writeMutex);
    if (connection.socket >= 0 && !frames.empty()) {
        sendAll(connection.socket, frames.data(), frames.size());
    }
}

void FakePetFightServer::pushAfterReply(const std::string& module, const std::string& content) {
    tFollowUps.emplace_back(module, content);
}

bool FakePetFightServer::writeTo(size_t index, const std::string& bytes, bool byteByByte) {
    std::shared_ptr<Connection> connection = connectionAt(index);
    if (!connection) {
        return false;
    }
    // Held for the whole message, so frames from different threads cannot mix, even when written
    // byte by byte.
    std::lock_guard<std::mutex> writeLock(connection->writeMutex);
    if (connection->socket < 0) {
        return false;
    }
    if (!byteByByte) {
        return sendAll(connection->socket, bytes.data(), bytes.size());
    }
    int noDelay = 1;
    // Without this, Nagle's algorithm could merge the single bytes into larger segments. The
    // option stays on for the rest of the connection.
    setsockopt(connection->socket, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof(noDelay));
    for (char byte : bytes) {
        if (!sendAll(connection->socket, &byte, 1)) {
            return false;
        }
    }
    return true;
}

std::shared_ptr<FakePetFightServer::Connection> FakePetFightServer::connectionAt(size_t index) const {
    std::lock_guard<std::mutex> lock(mMutex);
    return index < mConnections.size() ? mConnections[index] : nullptr;
}

void FakePetFightServer::wakeAcceptLoop() {
    uint64_t one = 1;
    [[maybe_unused]] ssize_t written = write(mWakeSocket, &one, sizeof(one));
}

} // namespace fakeserver
