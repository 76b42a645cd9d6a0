#include "platform/mqtt/paho_course_transport.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <vector>

namespace kronvik {
namespace {

// Keeps what has not reached the broker: up to this many events offline.
constexpr int kMaxBuffered = 100000;
// After a reconnection the backlog drains at about this many events a second.
constexpr int kMaxInflight = 1000;
constexpr auto kKeepAlive = std::chrono::seconds(2);
constexpr auto kConnectTimeout = std::chrono::seconds(3);
constexpr auto kRetryMin = std::chrono::seconds(1);
constexpr auto kRetryMax = std::chrono::seconds(2);
constexpr auto kFirstConnectPause = std::chrono::seconds(1);
constexpr auto kWaitSlice = std::chrono::milliseconds(100);
constexpr auto kDisconnectTimeout = std::chrono::milliseconds(1000);
constexpr int kQos = 1;

mqtt::create_options CreateOptions() {
  mqtt::create_options options(MQTTVERSION_3_1_1, kMaxBuffered);
  // Events made before the first connection or during an outage wait on disk.
  options.set_send_while_disconnected(true, true);
  return options;
}

mqtt::connect_options ConnectOptions(const CourseTransportOptions& options) {
  mqtt::ssl_options_builder tls;
  tls.trust_store(options.ca_file).enable_server_cert_auth(true).verify(true);
  if (!options.certificate_file.empty())
    tls.key_store(options.certificate_file).private_key(options.key_file);
  // No error handler: Paho C++ 1.2.0 keeps a pointer to a copy of these options that is gone by
  // the time a TLS error during an automatic reconnection calls it.
  mqtt::connect_options_builder connect;
  connect.clean_session(false)
      .keep_alive_interval(kKeepAlive)
      .connect_timeout(kConnectTimeout)
      .automatic_reconnect(kRetryMin, kRetryMax)
      .max_inflight(kMaxInflight)
      .ssl(tls.finalize());
  if (!options.user.empty()) connect.user_name(options.user).password(options.password);
  return connect.finalize();
}

// Waits for a token in short slices, so a stop request ends the wait; false when it failed or
// was stopped.
bool Await(const mqtt::token_ptr& token, const std::stop_token& stop) {
  try {
    while (!stop.stop_requested())
      if (token->wait_for(kWaitSlice)) return true;
  } catch (const std::exception&) {
  }
  return false;
}

}  // namespace

// One connection to the broker and its callbacks.
class PahoCourseTransport::Link : public mqtt::callback {
 public:
  Link(PahoCourseTransport& owner, const std::string& suffix, bool receives)
      : m_owner(owner),
        m_receives(receives),
        m_client(owner.m_options.broker_uri, owner.m_options.client_id + suffix, CreateOptions(),
                 owner.m_options.persistence_folder) {
    m_client.set_callback(*this);
  }
  ~Link() override { m_client.disable_callbacks(); }

  mqtt::async_client& Client() { return m_client; }
  bool Connected() const { return m_client.is_connected(); }
  // Once the first subscription is made, every reconnection makes it again.
  bool Subscribed() const { return m_subscribed; }
  void MarkSubscribed() { m_subscribed = true; }
  std::vector<mqtt::token_ptr> Subscribe() {
    std::vector<mqtt::token_ptr> tokens;
    for (const std::string& filter : m_owner.m_options.subscriptions)
      tokens.push_back(m_client.subscribe(filter, kQos));
    return tokens;
  }

 private:
  void connected(const std::string&) override {
    // The broker keeps the subscriptions of a persistent session; making them again covers a
    // broker that lost its store. Never wait for a token in a callback.
    if (m_receives && m_subscribed) Subscribe();
    m_owner.LinkChanged();
  }
  void connection_lost(const std::string&) override { m_owner.LinkChanged(); }
  void message_arrived(mqtt::const_message_ptr message) override {
    if (m_receives) m_owner.m_listener.MessageArrived(message->get_topic(), message->to_string());
  }
  void delivery_complete(mqtt::delivery_token_ptr) override {
    if (!m_receives) m_owner.m_listener.EventDelivered();
  }

  PahoCourseTransport& m_owner;
  bool m_receives = false;
  std::atomic<bool> m_subscribed = false;
  mqtt::async_client m_client;
};

PahoCourseTransport::PahoCourseTransport(const CourseTransportOptions& options,
                                         CourseTransportListener& listener)
    : m_options(options),
      m_listener(listener),
      m_connect(ConnectOptions(options)),
      m_publisher(std::make_unique<Link>(*this, "-pub", false)),
      m_receiver(std::make_unique<Link>(*this, "-sub", true)) {
  if (!options.will_topic.empty())
    m_connect.set_will(mqtt::will_options(options.will_topic, options.will_message, kQos, true));
}

PahoCourseTransport::~PahoCourseTransport() {
  m_connecting.request_stop();
  if (m_connecting.joinable()) m_connecting.join();
  for (Link* link : {m_publisher.get(), m_receiver.get()}) {
    try {
      link->Client().disable_callbacks();
      if (link->Connected()) link->Client().disconnect()->wait_for(kDisconnectTimeout);
    } catch (const std::exception&) {
      // Gone already: what is not sent stays on disk.
    }
  }
}

void PahoCourseTransport::Start() {
  m_connecting = std::jthread([this](std::stop_token stop) { ConnectFirst(stop); });
}

void PahoCourseTransport::ConnectFirst(std::stop_token stop) {
  std::mutex pause;
  std::condition_variable_any woken;
  while (!stop.stop_requested()) {
    // Both at once: a socket opened while Paho's thread polls the others waits for its turn.
    std::vector<std::pair<Link*, mqtt::token_ptr>> pending;
    for (Link* link : {m_publisher.get(), m_receiver.get()}) {
      if (link->Connected()) continue;
      try {
        pending.emplace_back(link, link->Client().connect(m_connect));
      } catch (const std::exception&) {
      }
    }
    bool all = true;
    for (auto& [link, token] : pending) all = Await(token, stop) && all;
    if (all && m_publisher->Connected() && m_receiver->Connected()) {
      // The broker has the subscriptions before the station counts as joined, so no event
      // of another station passes by unseen.
      bool subscribed = true;
      try {
        for (const mqtt::token_ptr& token : m_receiver->Subscribe())
          subscribed = Await(token, stop) && subscribed;
      } catch (const std::exception&) {
        subscribed = false;
      }
      if (subscribed) {
        m_receiver->MarkSubscribed();
        LinkChanged();
        return;
      }
    }
    std::unique_lock lock(pause);
    woken.wait_for(lock, stop, kFirstConnectPause, [] { return false; });
  }
}

void PahoCourseTransport::LinkChanged() {
  // The links' threads and the first connection's may all tell at once: one at a time, so the
  // last word is the present state.
  const std::lock_guard lock(m_link_mutex);
  const bool connected =
      m_publisher->Connected() && m_receiver->Connected() && m_receiver->Subscribed();
  if (connected == m_connected) return;
  m_connected = connected;
  m_listener.ConnectionChanged(connected);
}

void PahoCourseTransport::PublishEvent(const std::string& topic, const std::string& message) {
  try {
    m_publisher->Client().publish(topic, message.data(), message.size(), kQos, false);
  } catch (const std::exception&) {
    // Paho refuses only when its offline buffer is full: 100000 events behind.
  }
}

void PahoCourseTransport::PublishStatus(const std::string& topic, const std::string& message) {
  if (!m_publisher->Connected()) return;
  try {
    m_publisher->Client().publish(topic, message.data(), message.size(), kQos, true);
  } catch (const std::exception&) {
  }
}

}  // namespace kronvik

extern "C" __attribute__((visibility("default"))) kronvik::CourseTransport*
KronvikCreateCourseTransport(const kronvik::CourseTransportOptions& options,
                             kronvik::CourseTransportListener& listener) {
  try {
    return new kronvik::PahoCourseTransport(options, listener);
  } catch (const std::exception&) {
    // A broker address Paho does not take, or a folder it cannot keep events in.
    return nullptr;
  }
}
