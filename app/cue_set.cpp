#include "app/cue_set.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <memory>
#include <utility>

#include "sound/audio_device.h"

namespace vesprill {

CueSet::CueSet() : countInVoice("321go.wav"), chime("next word.wav"), music("リズム.mid") {}

CueSet::~CueSet() {
    opener_.reset();
}

void CueSet::beginOpening() {
    opener_.emplace([this] { openAll(); });
}

void CueSet::finishOpening() {
    if (opener_) {
        opener_.reset();
    } else {
        openAll();
    }
    if (failure_) {
        std::rethrow_exception(std::exchange(failure_, nullptr));
    }
    restDeviceWhenQuiet();
}

void CueSet::restDeviceWhenQuiet() {
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr) {
        return;
    }
    // The commands come from the event loop's thread, so the device rests there too. The
    // application object outlives the device; a report that arrives after the device has
    // closed finds nothing to rest.
    const std::weak_ptr<AudioDevice> device = AudioDevice::acquire();
    device.lock()->setQuietHandler([application, device] {
        QMetaObject::invokeMethod(
            application,
            [device] {
                if (const auto open = device.lock()) {
                    open->rest();
                }
            },
            Qt::QueuedConnection);
    });
}

void CueSet::openAll() {
    failure_ = nullptr;
    try {
        for (CuePlayer* player : {&countInVoice, &chime, &music}) {
            player->open();
        }
    } catch (...) {
        failure_ = std::current_exception();
    }
}

void CueSet::close() {
    music.close();
    chime.close();
    countInVoice.close();
}

}  // namespace vesprill
